        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        LDD
        ldd
LBL2 Ldd
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
