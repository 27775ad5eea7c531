        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        CPIR
        cpir
LBL2 Cpir
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
