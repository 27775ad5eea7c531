        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        INDR
        indr
LBL2 Indr
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
