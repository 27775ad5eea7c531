        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        OUTD
        outd
LBL2 Outd
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
