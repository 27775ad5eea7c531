        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RET NZ
        RET Z
        RET NC
        RET C
        RET PO
        RET PE
        RET P
        RET M
        RET
        RET NZ,5
        DEFW LBL,VAL,OFS
        END
