        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        POP BC
        POP DE
        POP HL
        POP AF
        POP IX
        POP IY
        DEFW LBL,VAL,OFS
        END
