        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        IM0
        im0
LBL2 Im0
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
