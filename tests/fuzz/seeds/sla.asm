        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        SLA A
        SLA B
        SLA C
        SLA D
        SLA E
        SLA H
        SLA L
        SLA (HL)
        SLA (IX+5)
        SLA (IY-3)
        SLA (IX)
        SLA (IX+OFS)
        DEFW LBL,VAL,OFS
        END
