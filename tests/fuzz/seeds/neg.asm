        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        NEG
        neg
LBL2 Neg
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
