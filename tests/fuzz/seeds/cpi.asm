        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        CPI
        cpi
LBL2 Cpi
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
