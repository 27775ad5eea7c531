        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        DJNZ LBL
        DJNZ 5
        DEFW LBL,VAL,OFS
        END
