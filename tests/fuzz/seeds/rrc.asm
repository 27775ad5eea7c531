        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RRC A
        RRC B
        RRC C
        RRC D
        RRC E
        RRC H
        RRC L
        RRC (HL)
        RRC (IX+5)
        RRC (IY-3)
        RRC (IX)
        RRC (IX+OFS)
        DEFW LBL,VAL,OFS
        END
