        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        EXX
        exx
LBL2 Exx
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
