        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RETN
        retn
LBL2 Retn
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
