        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        OUT (C),A
        OUT (C),B
        OUT (C),C
        OUT (C),D
        OUT (C),E
        OUT (C),H
        OUT (C),L
        OUT (254),A
        OUT (#FE),A
        DEFW LBL,VAL,OFS
        END
