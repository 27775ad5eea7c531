        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        CPDR
        cpdr
LBL2 Cpdr
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
