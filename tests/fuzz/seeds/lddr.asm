        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        LDDR
        lddr
LBL2 Lddr
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
