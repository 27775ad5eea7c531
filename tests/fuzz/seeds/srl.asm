        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        SRL A
        SRL B
        SRL C
        SRL D
        SRL E
        SRL H
        SRL L
        SRL (HL)
        SRL (IX+5)
        SRL (IY-3)
        SRL (IX)
        SRL (IX+OFS)
        DEFW LBL,VAL,OFS
        END
