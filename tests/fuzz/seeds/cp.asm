        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        CP A
        CP B
        CP C
        CP D
        CP E
        CP H
        CP L
        CP (HL)
        CP (IX+5)
        CP (IY-3)
        CP (IX)
        CP (IX+OFS)
        CP 5
        CP (5)
        CP "a"
        DEFW LBL,VAL,OFS
        END
