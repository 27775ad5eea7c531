        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        HALT
        halt
LBL2 Halt
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
