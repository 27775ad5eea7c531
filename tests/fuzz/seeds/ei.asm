        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        EI
        ei
LBL2 Ei
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
