        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RLD
        rld
LBL2 Rld
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
