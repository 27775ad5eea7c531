        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        INC A
        INC B
        INC C
        INC D
        INC E
        INC H
        INC L
        INC (HL)
        INC (IX+5)
        INC (IY-3)
        INC (IX)
        INC (IX+OFS)
        INC BC
        INC DE
        INC HL
        INC SP
        INC IX
        INC IY
        DEFW LBL,VAL,OFS
        END
