        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        OR A
        OR B
        OR C
        OR D
        OR E
        OR H
        OR L
        OR (HL)
        OR (IX+5)
        OR (IY-3)
        OR (IX)
        OR (IX+OFS)
        OR 5
        OR (5)
        OR "a"
        DEFW LBL,VAL,OFS
        END
