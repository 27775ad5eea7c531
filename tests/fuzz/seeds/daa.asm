        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        DAA
        daa
LBL2 Daa
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
