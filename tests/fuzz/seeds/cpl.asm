        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        CPL
        cpl
LBL2 Cpl
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
