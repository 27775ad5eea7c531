        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RETI
        reti
LBL2 Reti
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
