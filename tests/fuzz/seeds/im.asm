        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        IM 0
        IM 1
        IM 2
        IM 10
        IM #2
        DEFW LBL,VAL,OFS
        END
