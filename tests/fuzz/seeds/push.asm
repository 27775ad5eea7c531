        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        PUSH BC
        PUSH DE
        PUSH HL
        PUSH AF
        PUSH IX
        PUSH IY
        DEFW LBL,VAL,OFS
        END
