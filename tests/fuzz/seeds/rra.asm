        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RRA
        rra
LBL2 Rra
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
