        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        OTIR
        otir
LBL2 Otir
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
