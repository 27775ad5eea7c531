        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RRCA
        rrca
LBL2 Rrca
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
