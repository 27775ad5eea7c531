        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        LDIR
        ldir
LBL2 Ldir
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
