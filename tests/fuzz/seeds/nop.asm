        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        NOP
        nop
LBL2 Nop
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
