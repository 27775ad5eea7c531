        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        DEFW 1
        DEFW 1,2,3
        DEFW LBL,LBL+1,0xFFFF
        DEFW -1
        DEFW (1234)
        DEFW LBL,VAL,OFS
        END
