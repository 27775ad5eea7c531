        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        RST 0
        RST 8
        RST 16
        RST 24
        RST 32
        RST 40
        RST 48
        RST 56
        RST 111000B
        DEFW LBL,VAL,OFS
        END
