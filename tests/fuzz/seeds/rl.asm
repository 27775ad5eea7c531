        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RL A
        RL B
        RL C
        RL D
        RL E
        RL H
        RL L
        RL (HL)
        RL (IX+5)
        RL (IY-3)
        RL (IX)
        RL (IX+OFS)
        DEFW LBL,VAL,OFS
        END
