        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        IM2
        im2
LBL2 Im2
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
