        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        IND
        ind
LBL2 Ind
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
