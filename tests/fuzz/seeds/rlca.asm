        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RLCA
        rlca
LBL2 Rlca
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
