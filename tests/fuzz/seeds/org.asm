        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        ORG 32800
HERE2 ORG HERE2+16
        DEFW HERE2
        DEFW LBL,VAL,OFS
        END
