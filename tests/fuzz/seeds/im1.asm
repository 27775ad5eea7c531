        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        IM1
        im1
LBL2 Im1
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
