        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        SUB A,A
        SUB A,B
        SUB A,C
        SUB A,D
        SUB A,E
        SUB A,H
        SUB A,L
        SUB A,(HL)
        SUB A,5
        SUB A,VAL
        SUB A,#1F
        SUB A
        SUB B
        SUB C
        SUB D
        SUB E
        SUB H
        SUB L
        SUB (HL)
        SUB (IX+5)
        SUB (IY-3)
        SUB (IX)
        SUB (IX+OFS)
        SUB 5
        SUB (5)
        SUB "a"
        SUB A,(5)
        DEFW LBL,VAL,OFS
        END
