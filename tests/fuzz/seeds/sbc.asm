        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        SBC A,A
        SBC A,B
        SBC A,C
        SBC A,D
        SBC A,E
        SBC A,H
        SBC A,L
        SBC A,(HL)
        SBC A,(IX+5)
        SBC A,(IY-3)
        SBC A,(IX)
        SBC A,(IX+OFS)
        SBC A,5
        SBC A,VAL
        SBC A,#1F
        SBC (HL)
        SBC A,(5)
        SBC HL,BC
        SBC HL,DE
        SBC HL,HL
        SBC HL,SP
        DEFW LBL,VAL,OFS
        END
