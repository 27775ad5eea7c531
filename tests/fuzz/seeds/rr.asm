        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RR A
        RR B
        RR C
        RR D
        RR E
        RR H
        RR L
        RR (HL)
        RR (IX+5)
        RR (IY-3)
        RR (IX)
        RR (IX+OFS)
        DEFW LBL,VAL,OFS
        END
