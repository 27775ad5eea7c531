        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        IN A,(C)
        IN B,(C)
        IN C,(C)
        IN D,(C)
        IN E,(C)
        IN H,(C)
        IN L,(C)
        IN A,(254)
        IN A,(0xFE)
        IN A,(VAL)
        DEFW LBL,VAL,OFS
        END
