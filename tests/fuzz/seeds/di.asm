        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        DI
        di
LBL2 Di
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
