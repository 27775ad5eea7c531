        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        EX DE,HL
        EX AF,AF
        EX AF,AF'
        EX (SP),HL
        EX (SP),IX
        EX (SP),IY
        DEFW LBL,VAL,OFS
        END
