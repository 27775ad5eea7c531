        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RLA
        rla
LBL2 Rla
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
