        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RLC A
        RLC B
        RLC C
        RLC D
        RLC E
        RLC H
        RLC L
        RLC (HL)
        RLC (IX+5)
        RLC (IY-3)
        RLC (IX)
        RLC (IX+OFS)
        DEFW LBL,VAL,OFS
        END
