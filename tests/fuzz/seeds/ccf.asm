        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        CCF
        ccf
LBL2 Ccf
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
