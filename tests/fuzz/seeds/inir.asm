        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        INIR
        inir
LBL2 Inir
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
