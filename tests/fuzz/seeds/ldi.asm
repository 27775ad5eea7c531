        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        LDI
        ldi
LBL2 Ldi
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
