        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        CPD
        cpd
LBL2 Cpd
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
