        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        ADC A,A
        ADC A,B
        ADC A,C
        ADC A,D
        ADC A,E
        ADC A,H
        ADC A,L
        ADC A,(HL)
        ADC A,(IX+5)
        ADC A,(IY-3)
        ADC A,(IX)
        ADC A,(IX+OFS)
        ADC A,5
        ADC A,VAL
        ADC A,#1F
        ADC A
        ADC (HL)
        ADC HL,BC
        ADC HL,DE
        ADC HL,HL
        ADC HL,SP
        DEFW LBL,VAL,OFS
        END
