        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        SRA A
        SRA B
        SRA C
        SRA D
        SRA E
        SRA H
        SRA L
        SRA (HL)
        SRA (IX+5)
        SRA (IY-3)
        SRA (IX)
        SRA (IX+OFS)
        DEFW LBL,VAL,OFS
        END
